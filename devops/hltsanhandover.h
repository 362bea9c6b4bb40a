#pragma once

// Hand-overs through Qt's event queue and thread pool are ordered by locks
// inside Qt, which a thread-checker build cannot see (Qt is not built with
// it). The giving side marks the object, the taking side claims it; both
// are nothing outside such a build.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define HL_TSAN_BUILD 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define HL_TSAN_BUILD 1
#endif

#ifdef HL_TSAN_BUILD
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
inline void hlTsanHandOver(const void *object) { __tsan_release(const_cast<void *>(object)); }
inline void hlTsanTakeOver(const void *object) { __tsan_acquire(const_cast<void *>(object)); }
#else
inline void hlTsanHandOver(const void *) {}
inline void hlTsanTakeOver(const void *) {}
#endif
