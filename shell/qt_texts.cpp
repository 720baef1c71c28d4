/*
 * Swaps the installed Qt translators when the program's language changes. UseQtTexts drops the old
 * pair, then installs Qt's own translation, if one loads, and a small table for the platform
 * layer. Both are held in function statics whose destructors take them out of the application
 * again.
 */
#include "shell/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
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

struct PlatformMessage {
    const char* english;
    const char* spanish;
    const char* portuguese;
};

constexpr PlatformMessage kPlatformMessages[] = {
    {"Please enter a number.", "Introduzca un número.", "Introduza um número."},
    {"Please enter an integer.", "Introduzca un número entero.", "Introduza um número inteiro."},
    {"The file name has characters that cannot be used.",
     "El nombre del archivo tiene caracteres que no se pueden usar.",
     "O nome do ficheiro tem caracteres que não podem ser usados."},
};

// The platform layer's own messages (context "pv") in Spanish or Portuguese.
class PlatformTexts : public QTranslator {
public:
    explicit PlatformTexts(int language) : m_language(language) {}
    // A QTranslator without a loaded file counts as empty; this one answers from its own table and
    // has to say that it has content.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null QString tells Qt to go on to the next translator and finally to the source text.
        if (qstrcmp(context, "pv") != 0) return QString();
        for (const PlatformMessage& m : kPlatformMessages)
            if (qstrcmp(source, m.english) == 0) return QString::fromUtf8(m_language == 0 ? m.spanish : m.portuguese);
        return QString();
    }

private:
    int m_language;
};

// Installed while it is held; removed when dropped.
struct Installed {
    // Qt does not take ownership of an installed translator, so this object keeps it alive for as
    // long as it is in use.
    explicit Installed(std::unique_ptr<QTranslator> t) : translator(std::move(t))
    {
        QCoreApplication::installTranslator(translator.get());
    }
    ~Installed()
    {
        // The statics in UseQtTexts can outlive the application object at exit; there is nothing
        // to remove from then.
        if (QCoreApplication::instance()) QCoreApplication::removeTranslator(translator.get());
    }
    std::unique_ptr<QTranslator> translator;
};

std::unique_ptr<Installed> LoadQtTexts(int language)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QLocale& locale : QtLocalesOf(language)) {
        auto translator = std::make_unique<QTranslator>();
        // The first locale that loads wins, so Brazil's texts are used only when Portugal's fail
        // to load.
        if (translator->load(locale, "qtbase", "_", folder)) return std::make_unique<Installed>(std::move(translator));
    }
    return nullptr;
}

}  // namespace

void UseQtTexts(int language)
{
    static std::unique_ptr<Installed> qtTexts;
    static std::unique_ptr<Installed> platformTexts;
    // Both are dropped before the language is tested, so a switch to English ends with no
    // translator installed.
    qtTexts.reset();
    platformTexts.reset();
    if (language != 0 && language != 2) return;
    qtTexts = LoadQtTexts(language);
    platformTexts = std::make_unique<Installed>(std::make_unique<PlatformTexts>(language));
}
