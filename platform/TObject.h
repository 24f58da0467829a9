#pragma once

#include <string_view>

// What the layer knows of a class: its name, which design data names a class by, and the class
// it derives from. The layer asks an object its class instead of the compiler's run-time type
// information, which the program is built without: a class table is a few bytes, where the
// compiler's casts and type names were kilobytes of the page.
struct TClass {
    std::string_view Name;
    const TClass* Parent{nullptr};

    // Whether this class is other or derives from it.
    constexpr bool InheritsFrom(const TClass& other) const {
        for (const TClass* ancestor = this; ancestor; ancestor = ancestor->Parent)
            if (ancestor == &other)
                return true;
        return false;
    }
};

// The root of the layer's classes. Each class names itself with a Class of its own, whose parent
// is the Class of the class it derives from, and returns it from ClassType.
class TObject {
public:
    static constexpr TClass Class{"TObject"};

    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    virtual const TClass& ClassType() const = 0;
    std::string_view ClassName() const { return ClassType().Name; }
    bool InheritsFrom(const TClass& other) const { return ClassType().InheritsFrom(other); }
};

// The object as a T when its class is T or derives from it; null otherwise.
template <class T> T* ClassCast(TObject* object) {
    return object && object->InheritsFrom(T::Class) ? static_cast<T*>(object) : nullptr;
}
template <class T> const T* ClassCast(const TObject* object) {
    return object && object->InheritsFrom(T::Class) ? static_cast<const T*>(object) : nullptr;
}
