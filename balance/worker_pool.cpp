// The lab's careers, played side by side in worker processes.
//
// Guarantees: the players come back in the plans' order and with the same numbers whatever the
// number of jobs, each career depending on its own seed only; a worker that fails (an exception,
// a write that fails, a crash) fails the whole lab with an error, never leaving a hole in its
// figures; the running count of sittings is heard as sittings end, in every worker together.
//
// How: each worker is a fork, made before any game state exists, that plays every jobs-th plan
// from its own first one and writes down a pipe "S" for each sitting and "P index json" for each
// player. The parent polls the pipes, gathers whole lines, puts each player at its index, and
// checks every worker's exit status at the end.
//
// Data: for each worker its process, its pipe and the line it has not finished sending; the
// players by index; the count of sittings.
#include "balance/worker_pool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace balance {
namespace {

struct Worker {
    pid_t pid;
    int fd;
    std::string pending;  // a line not yet whole
};

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0) _exit(3);
        done += static_cast<std::size_t>(n);
    }
}

[[noreturn]] void WorkerMain(const std::vector<CareerPlan>& plans, int first, int stride, int fd) {
    try {
        for (std::size_t i = static_cast<std::size_t>(first); i < plans.size();
             i += static_cast<std::size_t>(stride)) {
            PlayerRecord player = PlayCareer(plans[i], [fd] { WriteAll(fd, "S\n"); });
            WriteAll(fd, "P " + std::to_string(i) + " " + player.ToJson().dump() + "\n");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "balance worker: %s\n", e.what());
        _exit(2);
    }
    _exit(0);
}

Worker Start(const std::vector<CareerPlan>& plans, int first, int stride) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("cannot open a pipe to a worker");
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start a worker process");
    if (pid == 0) {
        close(fds[0]);
        WorkerMain(plans, first, stride, fds[1]);
    }
    close(fds[1]);
    return {pid, fds[0], {}};
}

// Takes in the whole lines a worker has sent; false once it has closed its end.
bool Read(Worker& worker, std::vector<PlayerRecord>& players, int& sittings) {
    char buffer[1 << 16];
    ssize_t n = read(worker.fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    worker.pending.append(buffer, static_cast<std::size_t>(n));
    std::size_t end;
    while ((end = worker.pending.find('\n')) != std::string::npos) {
        std::string line = worker.pending.substr(0, end);
        worker.pending.erase(0, end + 1);
        if (line == "S") {
            ++sittings;
        } else if (line.rfind("P ", 0) == 0) {
            std::size_t space = line.find(' ', 2);
            std::size_t index = std::stoul(line.substr(2, space - 2));
            players.at(index) =
                PlayerRecord::FromJson(nlohmann::json::parse(line.substr(space + 1)));
        }
    }
    return true;
}

void Finish(const Worker& worker) {
    close(worker.fd);
    int status = 0;
    waitpid(worker.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("a balance worker failed (status " + std::to_string(status) + ")");
    }
}

std::vector<PlayerRecord> PlayHere(const std::vector<CareerPlan>& plans,
                                   const std::function<void(int)>& sittingsDone) {
    std::vector<PlayerRecord> players;
    int sittings = 0;
    for (const CareerPlan& plan : plans) {
        players.push_back(PlayCareer(plan, [&] { sittingsDone(++sittings); }));
    }
    return players;
}

}  // namespace

std::vector<PlayerRecord> PlayAll(const std::vector<CareerPlan>& plans, int jobs,
                                  const std::function<void(int)>& sittingsDone) {
    if (jobs <= 1) return PlayHere(plans, sittingsDone);
    std::vector<Worker> workers;
    for (int w = 0; w < jobs && w < static_cast<int>(plans.size()); ++w) {
        workers.push_back(Start(plans, w, jobs));
    }
    std::vector<PlayerRecord> players(plans.size());
    int sittings = 0;
    std::vector<bool> open(workers.size(), true);
    for (std::size_t left = workers.size(); left > 0;) {
        std::vector<pollfd> watched;
        std::vector<std::size_t> who;
        for (std::size_t w = 0; w < workers.size(); ++w) {
            if (!open[w]) continue;
            watched.push_back({workers[w].fd, POLLIN, 0});
            who.push_back(w);
        }
        if (poll(watched.data(), watched.size(), -1) < 0) continue;
        for (std::size_t i = 0; i < watched.size(); ++i) {
            if (watched[i].revents == 0) continue;
            int before = sittings;
            if (!Read(workers[who[i]], players, sittings)) {
                open[who[i]] = false;
                --left;
            }
            if (sittings != before) sittingsDone(sittings);
        }
    }
    for (const Worker& worker : workers) Finish(worker);
    return players;
}

}  // namespace balance
