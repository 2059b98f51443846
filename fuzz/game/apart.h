#pragma once
// Runs each input in a child process forked from a world that was built once, so that no input sees what another
// left behind, and none pays for building or tearing down the world. The child's coverage is copied back for
// libFuzzer; what the child compares (libFuzzer's hints for mutation) and leaks are not seen.
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

// The inline 8-bit counters of the instrumented code, which libFuzzer reads after each input.
extern "C" uint8_t __start___sancov_cntrs[];
extern "C" uint8_t __stop___sancov_cntrs[];

namespace lantern::fuzz {

inline std::span<uint8_t> Counters() {
    return {__start___sancov_cntrs, __stop___sancov_cntrs};
}

/// With FUZZ_REACHED set, prints how many edges an input reached and a digest of which, to compare one input's run
/// alone with its run after others.
inline void PrintReached() {
    if (!getenv("FUZZ_REACHED")) return;
    size_t edges = 0;
    uint64_t digest = 14695981039346656037u;
    for (size_t index = 0; index < Counters().size(); ++index) {
        if (Counters()[index] == 0) continue;
        ++edges;
        digest = (digest ^ index) * 1099511628211u;
    }
    fprintf(stderr, "reached %zu edges, digest %016llx\n", edges, static_cast<unsigned long long>(digest));
}

/// Runs `input` in a child. A child that fails (a sanitizer's report, a crash, an exception that is not caught)
/// makes this process abort, so that libFuzzer keeps the input.
template <class Input>
void RunApart(Input input) {
    static const std::span<uint8_t> reached{
        static_cast<uint8_t*>(
            mmap(nullptr, Counters().size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)),
        Counters().size()};
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    int done[2];
    if (reached.data() == MAP_FAILED || pipe(done) != 0) abort();
    const pid_t child = fork();
    if (child < 0) abort();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(done[0]);
        memset(Counters().data(), 0,
               Counters().size());  // what the parent did since libFuzzer cleared them is not the input's
        input();
        memcpy(reached.data(), Counters().data(), Counters().size());
        const char passed = 1;
        // The parent need not wait while the child's memory is given back.
        _exit(write(done[1], &passed, 1) == 1 ? 0 : 1);
    }
    close(done[1]);
    char passed = 0;
    ssize_t count = 0;
    do count = read(done[0], &passed, 1);  // libFuzzer's timer interrupts it
    while (count < 0 && errno == EINTR);
    close(done[0]);
    if (count != 1) {
        fprintf(stderr, "The input failed in the child process %d\n", child);
        abort();
    }
    memcpy(Counters().data(), reached.data(), Counters().size());
    PrintReached();
}

}  // namespace lantern::fuzz
