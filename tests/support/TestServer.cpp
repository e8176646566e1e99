/*
 * Starts the Python server as a child process and talks to it over one socket pair, a line each
 * way. The child's first line is its address, and after that each command gets one line back.
 */
#include "support/TestServer.h"

#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quorvel::Host {

TestServer::TestServer(const std::vector<std::string>& options)
{
    std::vector<const char*> arguments{"/usr/bin/python3", "-B", "tests/server/server.py"};
    for (const std::string& option : options)
        arguments.push_back(option.c_str());
    arguments.push_back(nullptr);

    // The server ends with its input, so it never outlives a test that crashes.
    int ends[2];
    // Close-on-exec keeps these descriptors out of the child, which gets only the copies made as
    // its standard input and output.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("No socket pair for the test server.");
    _socket = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn(&_process, arguments[0], &actions, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed, the child holds the far end alone, so reads here end when it exits.
    close(ends[1]);
    _url = ReadLine();
}

TestServer::~TestServer()
{
    // Ends the server's input, which makes it quit, and only then can the wait return.
    shutdown(_socket, SHUT_WR);
    waitpid(_process, nullptr, 0);
    close(_socket);
}

std::string TestServer::Do(const std::string& command)
{
    const std::string line = command + "\n";
    // Without the flag, writing to a server that has quit would kill the test process with a
    // signal.
    send(_socket, line.data(), line.size(), MSG_NOSIGNAL);
    return ReadLine();
}

std::string TestServer::ReadLine()
{
    std::string line;
    for (char letter; read(_socket, &letter, 1) == 1; line += letter) {
        if (letter == '\n')
            return line;
    }
    throw std::runtime_error("The test server has ended.");
}

} // namespace Quorvel::Host
