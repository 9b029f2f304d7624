#pragma once

// The end of the program as the threads that wait on the network, on transfers or on pauses see it. It begins
// when the application is about to quit, or when begin() is called, and lasts: from then on no wait goes on and
// none starts, so that nothing keeps the program waiting for a slow or stalled answer. Each waiter looks for it
// itself, on its own thread.
namespace ProgramEnd {

// False once the end has begun, or without an application. The first call with an application starts
// watching it.
bool mayGoOn();
// Whether the end has begun.
bool hasBegun();
// Waits that long unless the end begins first; true when it has begun.
bool pauseUnlessEnding(int ms);
// Begins the end now; every pause wakes.
void begin();

} // namespace ProgramEnd
