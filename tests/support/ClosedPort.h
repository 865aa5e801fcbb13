#pragma once

namespace testing_support {

/// A 127.0.0.1 port where nothing listens (bound, read and closed again), for
/// requests that must be refused at once.
int closedPort();

}  // namespace testing_support
