// cmWorker: the one small worker pool for long computations (the drawdown map, the governing
// point, the wet-border check).
//
// One worker per hardware thread, made on first use and kept for the whole run. A computation
// hands the pool a count n and a function of the index; the pool runs the function for every
// index 0 .. n-1 spread over its workers and the calling thread, and returns when all are done.
// Results that the caller stores by index are therefore the same as in the sequential order,
// whatever the order in which the indices ran. A call made from inside a running computation, or
// while another thread's computation runs, works through its indices on the calling thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TWorkerPool {
  public:
    // The pool of the program.
    static TWorkerPool& Instance();

    explicit TWorkerPool(unsigned Workers);
    ~TWorkerPool();
    TWorkerPool(const TWorkerPool&) = delete;
    TWorkerPool& operator=(const TWorkerPool&) = delete;

    // Threads that work on a computation: the workers and the caller.
    int Threads() const { return static_cast<int>(FWorkers.size()) + 1; }

    // Fn(i) for every i in 0 .. n-1. An exception thrown by Fn reaches the caller once every index
    // has run; when several indices throw, that of the lowest index.
    void ParallelFor(int n, const std::function<void(int)>& Fn);

    // The results of Fn(0) ... Fn(n-1), in index order.
    template <class T> std::vector<T> Map(int n, const std::function<T(int)>& Fn)
    {
        std::vector<T> r(static_cast<std::size_t>(n > 0 ? n : 0));
        ParallelFor(n, [&](int i) { r[static_cast<std::size_t>(i)] = Fn(i); });
        return r;
    }

  private:
    struct TAuftrag;
    void Arbeite(std::stop_token Stop);
    static void Fuehre(TAuftrag& A);

    std::mutex FMutex;
    std::condition_variable_any FNeu;
    std::condition_variable FFertig;
    TAuftrag* FAuftrag = nullptr; // the computation running now
    unsigned FGeneration = 0;     // counts computations, so a worker joins each one once
    std::mutex FAufrufe;          // one computation at a time
    std::vector<std::jthread> FWorkers;
};
