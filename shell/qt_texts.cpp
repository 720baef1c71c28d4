#include "shell/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <vector>

namespace {

// The translations to try for a language, best first (Debian ships Portuguese as Brazil's).
std::vector<QLocale> QtLocalesOf(int language)
{
    if (language == 0) return {QLocale(QLocale::Spanish, QLocale::Spain)};
    if (language == 2)
        return {QLocale(QLocale::Portuguese, QLocale::Portugal), QLocale(QLocale::Portuguese, QLocale::Brazil)};
    return {};
}

}  // namespace

void UseQtTexts(int language)
{
    static QTranslator* current = nullptr;
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
        current = nullptr;
    }
    std::vector<QLocale> locales = QtLocalesOf(language);
    if (locales.empty()) return;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator;
    for (const QLocale& locale : locales) {
        if (!translator->load(locale, "qtbase", "_", folder)) continue;
        QCoreApplication::installTranslator(translator);
        current = translator;
        return;
    }
    delete translator;
}
