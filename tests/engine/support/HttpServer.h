#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zorva::testing {

/// An HTTP server on a free loopback port, with a thread for each connection. A path without an answer gets 404.
class HttpServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< With the query.
        std::string version;
        std::map<std::string, std::string> headers;  ///< By lower-case name.
        std::string body;

        std::string Path() const { return target.substr(0, target.find('?')); }
    };

    struct Response {
        int status = 200;
        std::string body;
        /// Sent once before the body, and counted in neither its length nor `bytesSent`: with `isEndless`, a body
        /// that begins otherwise than it goes on.
        std::string start;
        std::map<std::string, std::string> headers;
        bool hasContentLength = true;
        /// Only so many bytes of the body are sent. Then the connection is closed, or with `hangs` left open.
        size_t bytesSent = std::string::npos;
        bool hangs = false;
        /// Nothing at all is sent, and the connection is left open.
        bool isSilent = false;
        /// The body is sent again and again until the client goes.
        bool isEndless = false;
        /// The answer goes out a byte at a time, each after this pause.
        int dripMilliseconds = 0;
    };

    /// Runs on the connection's thread.
    using Handler = std::function<Response(const Request&)>;

    HttpServer();
    ~HttpServer();

    /// "http://127.0.0.1:<port>" and the path.
    std::string Url(std::string_view path = "/") const;

    /// How the path, whatever its query, is answered from now on.
    void Serve(std::string path, Response response);
    void Handle(std::string path, Handler handler);
    /// For the paths that have no answer of their own.
    void HandleOthers(Handler handler) { Handle("", std::move(handler)); }

    /// All that have arrived, oldest first.
    std::vector<Request> Requests() const;

private:
    void Accept(const std::stop_token& stop);
    void Converse(int connection, const std::stop_token& stop);
    Response Answer(const Request& request);

    int listener;
    int port = 0;
    mutable std::mutex lock;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
    std::jthread acceptor;
};

}  // namespace zorva::testing
