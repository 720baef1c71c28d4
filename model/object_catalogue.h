// The object catalogue of an object folder ("Objetos.fig"), read once.
#pragma once

#include <vector>

#include "platform/cstring.h"

class ObjectCatalogue {
public:
    // folder: the object folder, program folder + "\obj".
    explicit ObjectCatalogue(const CString& folder);

    const CString& Folder() const { return m_folder; }
    // Line index of "Objetos.fig"; empty when there is no such line.
    CString FigureName(int index) const;

private:
    CString m_folder;
    std::vector<CString> m_figures;
};

// Line index (from 0) of a text file, without its line end; empty when the
// file cannot be opened or is shorter.
CString ReadCatalogueLine(const CString& path, int index);
