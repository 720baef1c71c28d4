// The updater's own user-interface texts in four languages (Windows-1252).
#pragma once

#include <array>

#include "platform/cstring.h"

namespace pv::update {

constexpr int kTextCount = 20;
using UpdaterTexts = std::array<CString, kTextCount>;

// 0 Spanish, 2 French, 4 German, any other number English.
UpdaterTexts LanguageTexts(int language);

// Written while installing, in every language.
inline constexpr const char* kInstallingLine = "Instalando actualizaci\xF3" "n %d/%d";

}  // namespace pv::update
