// The worker pool: every index runs once, results by index equal the sequential ones, failures
// reach the caller, nested and concurrent calls work.
#include "cmWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace {

// Some work whose result depends on the index only.
double Arbeit(int i)
{
    double s = 0;
    for (int k = 1; k <= 200 + i % 50; ++k)
        s += std::sin(i * 0.001 * k) / k;
    return s;
}

} // namespace

TEST(CmWorker, ResultsEqualTheSequentialOrder)
{
    TWorkerPool& pool = TWorkerPool::Instance();
    EXPECT_EQ(pool.Threads(), static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    EXPECT_EQ(&pool, &TWorkerPool::Instance()) << "made once";
    for (int n : {0, 1, 2, 7, 1000, 20011}) {
        std::vector<double> folge(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            folge[static_cast<std::size_t>(i)] = Arbeit(i);
        const std::vector<double> parallel = pool.Map<double>(n, Arbeit);
        ASSERT_EQ(parallel, folge) << n; // bit for bit
    }
    // Every index exactly once, also on a pool of its own with more workers than cores.
    TWorkerPool gross(12);
    std::vector<std::atomic<int>> zaehler(5000);
    gross.ParallelFor(5000, [&](int i) { ++zaehler[static_cast<std::size_t>(i)]; });
    for (auto& z : zaehler)
        ASSERT_EQ(z.load(), 1);
}

TEST(CmWorker, FailureOfTheLowestIndexReachesTheCaller)
{
    TWorkerPool pool(4);
    std::atomic<int> gelaufen{0};
    try {
        pool.ParallelFor(1000, [&](int i) {
            ++gelaufen;
            if (i == 700 || i == 300) throw std::runtime_error("Index " + std::to_string(i));
        });
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Index 300");
    }
    EXPECT_EQ(gelaufen.load(), 1000) << "the other indices still run";
    // The pool works on afterwards.
    EXPECT_EQ(pool.Map<int>(3, [](int i) { return i * i; }), (std::vector<int>{0, 1, 4}));
}

TEST(CmWorker, NestedAndConcurrentCalls)
{
    TWorkerPool pool(3);
    std::vector<long> summen(40);
    pool.ParallelFor(40, [&](int i) {
        const std::vector<int> innen = pool.Map<int>(100, [i](int k) { return i * k; });
        summen[static_cast<std::size_t>(i)] = std::accumulate(innen.begin(), innen.end(), 0L);
    });
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(summen[static_cast<std::size_t>(i)], 4950L * i);

    std::vector<double> a;
    std::vector<double> b;
    std::thread t([&] { a = pool.Map<double>(3000, Arbeit); });
    b = pool.Map<double>(3000, Arbeit);
    t.join();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a[2999], Arbeit(2999));
}
