#pragma once
// Runs each input in a child process forked from a world that was built once, so that no input sees what another
// left behind, and none pays for building or tearing down the world. Forking copies the page tables of the whole
// world, which takes several times as long as most inputs, so server processes that hold the world fork each child
// ahead, while the input before runs; the child then waits for its input. The child's coverage is copied back for
// libFuzzer; what the child compares (libFuzzer's hints for mutation) and leaks are not seen.
#include <poll.h>
#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

// The inline 8-bit counters of the instrumented code, which libFuzzer reads after each input.
extern "C" uint8_t __start___sancov_cntrs[];
extern "C" uint8_t __stop___sancov_cntrs[];

namespace lantern::fuzz {

// Read through these, not through containers, where the reading must not count: a container's functions are
// instrumented wherever they are not inlined.
inline uint8_t* const counters = __start___sancov_cntrs;
inline const size_t counterCount = __stop___sancov_cntrs - __start___sancov_cntrs;

/// With FUZZ_REACHED set, prints how many edges an input reached and a digest of which, to compare one input's run
/// alone with its run after others.
inline void PrintReached() {
    if (!getenv("FUZZ_REACHED")) return;
    size_t edges = 0;
    uint64_t digest = 14695981039346656037u;
    for (size_t index = 0; index < counterCount; ++index) {
        if (counters[index] == 0) continue;
        ++edges;
        digest = (digest ^ index) * 1099511628211u;
    }
    fprintf(stderr, "reached %zu edges, digest %016llx\n", edges, static_cast<unsigned long long>(digest));
}

/// Runs each input given to `Run` in a child of one of the servers that it starts when made. A process of its own
/// builds the world and forks the servers from it; the children of all of them wait for the next input, and whichever
/// is first takes it. This process holds no world, so nothing of it (such as the sound device's thread) runs here
/// between inputs and counts as theirs. A child that fails (a sanitizer's report, a crash, an exception that is not
/// caught) makes `Run` abort, so that libFuzzer keeps the input.
///
/// The code that hands the inputs over is not counted as theirs: it is not instrumented, and the servers clear the
/// counters before each fork, so that a child need not copy all of their pages to clear them itself.
class Apart {
public:
    using Input = std::span<const uint8_t>;
    using Runner = std::function<void(Input)>;
    /// Inputs longer than this are refused.
    static constexpr size_t longest = 64 << 20;
    /// Each keeps a child ready; one alone forks more slowly than inputs run.
    static constexpr int servers = 2;

    /// `build` makes the world, in the process that forks the servers, and answers how to run an input in it.
    explicit Apart(const std::function<Runner()>& build) {
        if (shared_ == MAP_FAILED || pipe(go_) != 0 || pipe(done_) != 0) Fail("cannot make the server's channels");
        const pid_t builder = fork();
        if (builder < 0) Fail("cannot start the process that builds the world");
        if (builder == 0) StartServers(build);
        close(go_[0]);
        close(done_[1]);
    }

    [[clang::no_sanitize("coverage")]] void Run(Input input) const {
        if (input.size() > longest) Fail("an input is longer than the server takes; pass -max_len");
        shared_->size = input.size();
        memcpy(shared_->input, input.data(), input.size());
        const char go = 1;
        if (write(go_[1], &go, 1) != 1) Fail("the server is gone");
        char passed = 0;
        ssize_t count = 0;
        do count = read(done_[0], &passed, 1);  // libFuzzer's timer interrupts it
        while (count < 0 && errno == EINTR);
        if (count != 1 || !passed) Fail("the input failed in its child process, or the server ended");
        memset(counters, 0, counterCount);
        for (size_t index = 0; index < shared_->reachedCount; ++index) {
            counters[shared_->reached[index].index] = shared_->reached[index].value;
        }
        PrintReached();
    }

private:
    /// A counter that an input set: few are, so the child writes only those.
    struct Reached {
        uint32_t index;
        uint8_t value;
    };

    struct Shared {
        size_t size;
        uint8_t input[longest];
        size_t reachedCount;
        Reached reached[];
    };

    [[noreturn]] static void Fail(const char* what) {
        fprintf(stderr, "The dispatch target failed: %s\n", what);
        abort();
    }

    static int PidFd(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

    [[noreturn]] void StartServers(const std::function<Runner()>& build) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A child that fails is reported by the fuzzing process, which holds the input; libFuzzer's handlers here
        // would write out whatever input this copy of it held last. The sanitizers' own handlers stay.
        __sanitizer_set_death_callback(nullptr);
        for (int signal : {SIGABRT, SIGALRM, SIGILL, SIGINT, SIGTERM, SIGUSR1, SIGUSR2, SIGXFSZ}) {
            std::signal(signal, SIG_DFL);
        }
        close(go_[1]);
        close(done_[0]);
        run_ = build();
        __sanitizer_purge_allocator();  // what was freed while building is not copied into each child
        // The servers are forked from this process, once, so that they hold no thread (such as the sound device's)
        // and stay as they were forked: each child then starts from the same world.
        for (int server = 0; server < servers; ++server) {
            const pid_t pid = fork();
            if (pid < 0) _exit(1);
            if (pid == 0) Serve();
        }
        for (;;) pause();  // until the fuzzing process ends, and with it this one
    }

    /// A server: keeps a child waiting for the next input, and tells the fuzzing process of a child that fails.
    [[noreturn, clang::no_sanitize("coverage")]] void Serve() {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        int taken[2];
        if (pipe(taken) != 0) _exit(1);
        // Reserved, so that the server allocates nothing while it forks children.
        std::vector<pollfd> watched{{.fd = taken[0], .events = POLLIN}};
        std::vector<pid_t> children;
        watched.reserve(64);
        children.reserve(64);
        const auto forkChild = [&] {
            const pid_t child = ForkChild(taken[1]);
            watched.push_back({.fd = PidFd(child), .events = POLLIN});
            children.push_back(child);
        };
        forkChild();
        for (;;) {
            if (poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) _exit(1);
            if (watched[0].revents) {
                char took = 0;
                if (read(taken[0], &took, 1) != 1) _exit(1);
                forkChild();  // while the input runs
            }
            for (size_t index = watched.size() - 1; index > 0; --index) {
                if (!watched[index].revents) continue;
                int status = 0;
                waitpid(children[index - 1], &status, 0);
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                    const char failed = 0;
                    (void)!write(done_[1], &failed, 1);
                    _exit(1);
                }
                close(watched[index].fd);
                watched.erase(watched.begin() + static_cast<ptrdiff_t>(index));
                children.erase(children.begin() + static_cast<ptrdiff_t>(index - 1));
            }
        }
    }

    /// Writes the counters that are set to `reached` and answers how many. Most are not, so it skips them a word at
    /// a time.
    [[clang::no_sanitize("coverage", "address")]] static size_t CopyReached(Reached* reached) {
        size_t count = 0;
        for (size_t index = 0; index < counterCount;) {
            uint64_t word = 0;
            if (index + sizeof word <= counterCount) memcpy(&word, &counters[index], sizeof word);
            if (word == 0 && index + sizeof word <= counterCount) {
                index += sizeof word;
                continue;
            }
            if (counters[index] != 0) reached[count++] = {static_cast<uint32_t>(index), counters[index]};
            ++index;
        }
        return count;
    }

    /// Answers the child, which runs the next input.
    [[clang::no_sanitize("coverage")]] pid_t ForkChild(int taken) const {
        memset(counters, 0, counterCount);  // what was run before the input is not the input's
        const pid_t child = fork();
        if (child < 0) _exit(1);
        if (child == 0) RunChild(taken);
        return child;
    }

    [[noreturn, clang::no_sanitize("coverage")]] void RunChild(int taken) const {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        char go = 0;
        if (read(go_[0], &go, 1) != 1) _exit(0);  // the fuzzing process has ended
        const char took = 1;
        if (write(taken, &took, 1) != 1) _exit(1);
        run_({shared_->input, shared_->size});
        shared_->reachedCount = CopyReached(shared_->reached);
        const char passed = 1;
        // The fuzzing process need not wait while the child's memory is given back.
        _exit(write(done_[1], &passed, 1) == 1 ? 0 : 1);
    }

    Runner run_;
    Shared* const shared_ =
        static_cast<Shared*>(mmap(nullptr, sizeof(Shared) + counterCount * sizeof(Reached), PROT_READ | PROT_WRITE,
                                  MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
    int go_[2];
    int done_[2];
};

}  // namespace lantern::fuzz
