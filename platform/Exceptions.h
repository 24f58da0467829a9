#pragma once

#include <stdexcept>
#include <string>

// The base of the errors that the layer raises; its text is what the error report shows.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A resource of the window system, such as a timer, could not be had.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

// A form's design data could not be built; the text says where and what.
class EDesignError : public Exception {
public:
    using Exception::Exception;
};
