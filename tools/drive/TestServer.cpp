/*
 * Runs a server as a child process and talks to it in lines over a socket pair that serves as its
 * standard input and output. The first line it prints is kept as its URL; after that, each Ask
 * sends one line and waits for one back.
 */
#include "drive/TestServer.h"

#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace Quorvel::Drive {

TestServer::TestServer(std::vector<std::string> command)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot talk to a server");
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&_process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child holds its own copies. Were this end left open here, reading would never notice
    // that the server had ended.
    close(ends[1]);
    _socket = ends[0];
    if (error != 0) {
        close(_socket);
        throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
    }
    // A constructor that throws gets no destructor call, so the child must be stopped here.
    try {
        _url = ReadLine();
    } catch (...) {
        Stop();
        throw;
    }
}

TestServer::~TestServer()
{
    Stop();
}

void TestServer::Stop()
{
    // Ends the server's input, which is its cue to exit; the wait below lasts until it does.
    shutdown(_socket, SHUT_WR);
    waitpid(_process, nullptr, 0);
    close(_socket);
}

std::string TestServer::Ask(const std::vector<std::string>& words)
{
    std::string line;
    for (const std::string& word : words)
        line += '\'' + word + "' ";
    line += '\n';
    // If the server has gone, reading says so.
    send(_socket, line.data(), line.size(), MSG_NOSIGNAL);
    return ReadLine();
}

std::string TestServer::ReadLine()
{
    std::string line;
    for (char c = 0; recv(_socket, &c, 1, 0) == 1; line += c)
        if (c == '\n')
            return line;
    throw std::runtime_error("the server has ended");
}

} // namespace Quorvel::Drive
