/*
 * Starts a Python script as a child process and gives a test the address to reach it. Spawn ties
 * the child's input and output to two pipes; the constructor reads the port from the first line of
 * output, and the input pipe stays open until the destructor.
 */
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane {

// Runs a script of tests/support/servers on a free port. The server ends when its input is closed, so it
// goes with this object, or with a test that crashes.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::string& script, std::vector<std::string> arguments = {}) {
        // Keeps clients that honour this variable from sending loopback requests through a proxy.
        setenv("no_proxy", "127.0.0.1", 1);
        arguments.insert(arguments.begin(),
                         {"/usr/bin/python3", "-B", TALLYVANE_SOURCE_DIR "/tests/support/servers/" + script});
        const int output = Spawn(arguments);
        // Also ends when the child exits without a newline; if nothing was printed, port_ stays
        // empty and the constructor throws.
        for (char digit = 0; read(output, &digit, 1) == 1 && digit != '\n';) port_ += digit;
        close(output);
        if (port_.empty()) throw std::runtime_error(script + " did not start");
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        // Must come before waitpid, which would otherwise wait for a server that is still waiting
        // for input.
        close(input_);
        waitpid(process_, nullptr, 0);
    }

    // With the port.
    std::string Host() const { return "127.0.0.1:" + port_; }

private:
    // Gives the server's output.
    int Spawn(std::vector<std::string>& command) {
        std::vector<char*> words;
        words.reserve(command.size() + 1);
        for (std::string& word : command) words.push_back(word.data());
        words.push_back(nullptr);

        std::array<int, 2> input{};
        std::array<int, 2> output{};
        // Close-on-exec keeps the parent's pipe ends out of the child. Had it inherited input[1],
        // it would never see its input end.
        if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0) std::abort();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn(&process_, words[0], &actions, nullptr, words.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        input_ = input[1];
        return output[0];
    }

    pid_t process_ = 0;
    int input_ = -1;
    std::string port_;
};

}  // namespace tallyvane
