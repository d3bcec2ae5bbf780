#pragma once

#include <QObject>
#include <exception>
#include <type_traits>
#include <utility>

// Runs an event handler's body: an error that leaves it is shown in the error
// box and the program carries on. Every handler goes through here: a signal's
// handler by onSignal(), a window's own event (showing, resizing) by
// guarded() in its override. The handlers themselves throw.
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

// Connects a signal to a handler of the receiver that runs through the guard.
// The handler is a member function of the receiver without arguments, or any
// callable without arguments (the receiver is then its context).
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection onSignal(Sender *sender, Signal signal, Receiver *receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver, [receiver, handler] {
        guarded([&] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                (receiver->*handler)();
            else
                handler();
        });
    });
}
