// Linked into the test programs of a ThreadSanitizer build only (ZV_TSAN).
//
// Qt starts a child process (QProcess, used for the module simulator) with
// clone(CLONE_VM | CLONE_VFORK): the child borrows the parent's memory until
// it calls exec. ThreadSanitizer's clone interceptor (clang 14 to 16) treats
// every clone as a fork: the child resets the runtime state it shares with
// the parent, and the parent then aborts with "CHECK failed ... !thr->slot".
// This definition takes the place of the interceptor's weak one and goes
// straight to the C library, as ThreadSanitizer did before it intercepted
// clone. The child only closes descriptors and calls exec.
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

extern "C" int clone(int (*fn)(void *), void *stack, int flags, void *arg, ...)
{
    // clone() takes three more arguments when the flags ask for them; passing
    // all three on is what the C library's own callers do.
    va_list more;
    va_start(more, arg);
    pid_t *parentTid = va_arg(more, pid_t *);
    void *tls = va_arg(more, void *);
    pid_t *childTid = va_arg(more, pid_t *);
    va_end(more);
    using Clone = int (*)(int (*)(void *), void *, int, void *, ...);
    static const auto libcClone = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    return libcClone(fn, stack, flags, arg, parentTid, tls, childTid);
}
