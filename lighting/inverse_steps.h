// The illuminance of one step of the inverse search.
//
// The faithful form recomputes every step from nothing, as written. The fast
// form spreads the points over threads, tests each point's inside once and
// keeps, per luminaire position, one bit per point telling whether its light
// reaches the point: layouts repeat from step to step and from model to model.
// The bits stay within a fixed memory budget. Both give the same doubles.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "lighting/inverse_search.h"

class InverseStepCalculator {
public:
    virtual ~InverseStepCalculator() = default;
    // The light of the working copy's layout (model 1, every luminaire marked)
    // into values and reached, which the caller has zeroed; `model` gives k and
    // the photometry. False when a stop was requested.
    virtual bool Step(const CRoom& working, const CalcLuminaire& model, std::vector<double>& values,
                      std::vector<BYTE>& reached) = 0;
};

// The job's room gives the obstacles, its working copy the inside test.
std::unique_ptr<InverseStepCalculator> MakeStepCalculator(const InverseSearchJob& job, const CalcPointSets& sets,
                                                          std::atomic<int>& runState);
