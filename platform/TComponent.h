#pragma once

#include "TObject.h"

#include <memory>
#include <string>
#include <vector>

class TApplication;
class TDesignReader;
struct TDesignProperty;

// A component has a name and an owner. The owner frees what it owns when it is freed itself,
// in the reverse order of creation. Every chain of owners ends at the application.
class TComponent : public TObject {
public:
    // Throws std::invalid_argument for a null owner: only the application has none.
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    static constexpr TClass Class{"TComponent", &TObject::Class};
    const TClass& ClassType() const override { return Class; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    TComponent* Owner() const { return m_owner; }

    // The application at the root of the ownership chain.
    TApplication& Application() const { return *m_application; }

    // Creates a component of class T owned by this one.
    template <class T, class... Args> T& Create(Args&&... args) {
        auto component = std::make_unique<T>(this, std::forward<Args>(args)...);
        T& created = *component;
        m_components.push_back(std::move(component));
        return created;
    }

    // Assigns one property from design data; returns false when the class has no such property.
    virtual bool SetDesignProperty(const TDesignProperty& property, TDesignReader& reader);

protected:
    // For the application, which is the root of its own chain.
    explicit TComponent(TApplication& application);
    // Frees the owned components now, newest first, while the owner is still whole.
    void DestroyComponents();

private:
    TComponent* m_owner{nullptr};
    TApplication* m_application{nullptr};
    std::string m_name;
    std::vector<std::unique_ptr<TComponent>> m_components;
};
