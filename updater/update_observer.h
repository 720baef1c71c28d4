// What an update run tells the window that shows it.
#pragma once

#include "platform/cstring.h"

namespace pv::update {

class UpdateObserver {
public:
    virtual ~UpdateObserver() = default;
    virtual void Log(const CString& line) = 0;
    virtual void SetStepText(const CString& text) = 0;
    // The bar's range; its position goes back to the lower end.
    virtual void SetProgressRange(int lower, int upper) = 0;
    virtual void StepProgress() = 0;
};

}  // namespace pv::update
