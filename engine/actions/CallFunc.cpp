#include "engine/actions/CallFunc.h"

#include <cassert>

namespace engine {

CallFunc* CallFunc::create(std::function<void()> func) { return createInit<CallFunc>(std::move(func)); }

bool CallFunc::init(std::function<void()> func) {
    assert(func && "CallFunc needs a function");
    if (!func) return false;
    function = std::move(func);
    return true;
}

void CallFunc::execute() {
    // The call may release the last reference to this action (its node goes
    // and takes the action with it), so neither it nor its captures may be
    // reached through `this` once it has started.
    std::function<void()> call = function;
    call();
}

void CallFunc::update(float) { execute(); }

CallFunc* CallFunc::clone() const { return withSharedState(CallFunc::create(function)); }

CallFunc* CallFunc::reverse() const { return clone(); }

}  // namespace engine
