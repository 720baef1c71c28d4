// The program's document: it holds no data; the view sets its title to the project
// file name, which the main window shows.
#pragma once

#include "platform/app.h"

class CPalvendoVXDoc : public CDocument {};
