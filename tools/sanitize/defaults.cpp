// Built into every program of the checked build (the sanitizers): the options the sanitizer
// runtimes start with, so that a program run by hand behaves as under the test scripts. Options
// given in the environment still come after these and win.
extern "C" {

// Any report ends the program with a failure; leaks are reported at exit.
const char* __asan_default_options() { return "abort_on_error=0:detect_leaks=1:strict_string_checks=1"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// Memory that the system's font library keeps from reading its configuration until the program
// ends, and what the message bus library keeps from SDL's start-up when no session bus is there to
// connect to (no DBUS_SESSION_BUS_ADDRESS, as under a bare X server), and what the sound server's
// client library keeps of a server that went away under it; none of it ours to free.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libpulse.so\n"; }
}
