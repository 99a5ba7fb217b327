#pragma once
// Steps that give process-wide state back its start, so that one process can run many tests, each as a fresh
// process would start it. Singletons register a step when they are made, simulated worlds when first touched.
// Only tests call ResetProcessState; nothing of the system does.

namespace Journal
{
// An object made once per process (a singleton): its step destroys it, so the next use makes a new one.
// Registering again moves the step behind the others; objects go newest first, as at process exit.
void AtResetObject(void (*destroy)());
// A record that lives for the whole process (a simulated world): its step gives it back its defaults. States
// are reset after every object is gone.
void AtResetState(void (*reset)());

// Destroys the objects, newest first, then resets the states and clears the call journal.
void ResetProcessState();
} // namespace Journal
