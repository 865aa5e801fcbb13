#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

/// Calls a function once. The function may stop the action, remove or destroy
/// its node, or run actions; it is invoked through a copy, so it stays alive
/// while it runs even if its owner does not.
class CallFunc : public ActionInstant {
public:
    /// Null for an empty function.
    static CallFunc* create(std::function<void()> func);
    bool init(std::function<void()> func);

    void execute();
    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

private:
    std::function<void()> function;
};

}  // namespace engine
