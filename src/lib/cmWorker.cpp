// cmWorker: the worker pool.
#include "cmWorker.h"

#include <algorithm>
#include <atomic>

namespace {

// Set on the workers and on a thread while it runs a computation: a nested call works alone.
thread_local bool tlImAuftrag = false;

} // namespace

struct TWorkerPool::TAuftrag {
    int n = 0;
    const std::function<void(int)>* Fn = nullptr;
    std::atomic<int> Naechster{0};
    int Beteiligt = 0; // workers still inside the computation (under FMutex)
    int FehlerIdx = -1;
    std::exception_ptr Fehler;
    std::mutex FehlerMutex;
};

TWorkerPool& TWorkerPool::Instance()
{
    static TWorkerPool pool(std::max(1u, std::thread::hardware_concurrency()) - 1);
    return pool;
}

TWorkerPool::TWorkerPool(unsigned Workers)
{
    FWorkers.reserve(Workers);
    for (unsigned i = 0; i < Workers; ++i)
        FWorkers.emplace_back([this](std::stop_token st) { Arbeite(st); });
}

TWorkerPool::~TWorkerPool()
{
    for (auto& w : FWorkers)
        w.request_stop();
    FNeu.notify_all();
    FWorkers.clear(); // joins
}

// Takes indices until none is left.
void TWorkerPool::Fuehre(TAuftrag& A)
{
    for (int i = A.Naechster.fetch_add(1); i < A.n; i = A.Naechster.fetch_add(1)) {
        try {
            (*A.Fn)(i);
        }
        catch (...) { // kept and rethrown to the caller, never lost
            std::lock_guard<std::mutex> l(A.FehlerMutex);
            if (A.FehlerIdx < 0 || i < A.FehlerIdx) {
                A.FehlerIdx = i;
                A.Fehler = std::current_exception();
            }
        }
    }
}

void TWorkerPool::Arbeite(std::stop_token Stop)
{
    tlImAuftrag = true;
    unsigned gesehen = 0;
    std::unique_lock<std::mutex> l(FMutex);
    while (true) {
        FNeu.wait(l, Stop, [&] { return FAuftrag != nullptr && FGeneration != gesehen; });
        if (Stop.stop_requested()) return;
        gesehen = FGeneration;
        TAuftrag* A = FAuftrag;
        ++A->Beteiligt;
        l.unlock();
        Fuehre(*A);
        l.lock();
        --A->Beteiligt;
        FFertig.notify_all();
    }
}

void TWorkerPool::ParallelFor(int n, const std::function<void(int)>& Fn)
{
    if (n <= 0) return;
    std::unique_lock<std::mutex> aufruf(FAufrufe, std::defer_lock);
    if (tlImAuftrag || FWorkers.empty() || n == 1 || !aufruf.try_lock()) {
        // Nested, another computation running, or nothing to share: in order on this thread.
        for (int i = 0; i < n; ++i)
            Fn(i);
        return;
    }
    TAuftrag A;
    A.n = n;
    A.Fn = &Fn;
    {
        std::lock_guard<std::mutex> l(FMutex);
        FAuftrag = &A;
        ++FGeneration;
    }
    FNeu.notify_all();
    tlImAuftrag = true;
    Fuehre(A);
    tlImAuftrag = false;
    {
        // Every index is taken; wait until no worker is still inside, then close the computation.
        std::unique_lock<std::mutex> l(FMutex);
        FAuftrag = nullptr;
        FFertig.wait(l, [&] { return A.Beteiligt == 0; });
    }
    if (A.Fehler) std::rethrow_exception(A.Fehler);
}
