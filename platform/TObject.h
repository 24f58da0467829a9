#pragma once

#include <string_view>

// The root of the layer's classes; the class name is what design data names a class by.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    virtual std::string_view ClassName() const = 0;
};
