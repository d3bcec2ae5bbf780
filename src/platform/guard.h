#pragma once

#include <exception>
#include <utility>

// Runs an event handler's body: an error that leaves it is shown in the error
// box and the program carries on. Every handler goes through here.
void reportError(const std::exception &error);
void reportUnknownError();

template <class Body> void guarded(Body &&body)
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception &error) {
        reportError(error);
    } catch (...) {
        reportUnknownError();
    }
}
