#include "HeadlessWindowSystem.h"
#include "TApplication.h"
#include "TImage.h"
#include "TPanel.h"
#include "TTimer.h"
#include "Unit1.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

// Each class's table is written by hand beside the class: its parent must be the class it
// derives from, or ClassCast would cast to what the object is not. The chain is walked up to the
// root by the classes' names, which are one a class: GCC's sanitized builds take no comparison of
// addresses at compile time.
template <class Derived, class Base> constexpr bool TableReaches() {
    for (const TClass* at = &Derived::Class;; at = at->Parent) {
        if (at->Name == Base::Class.Name)
            return true;
        if (at->Name == TObject::Class.Name)
            return false;
    }
}
template <class Derived, class... Bases> constexpr bool InheritsFromExactlyItsBases() {
    return ((TableReaches<Derived, Bases>() == std::is_base_of_v<Bases, Derived>)&&...);
}
template <class... Classes> constexpr bool EachInheritsAsTheCompilerSees() {
    return (InheritsFromExactlyItsBases<Classes, Classes...>() && ...);
}
static_assert(EachInheritsAsTheCompilerSees<TObject, TComponent, TControl, TWinControl, TPanel,
                                            TImage, TTimer, TForm, TApplication, TForm1>(),
              "a class table's parent is not the class it derives from");

TEST(Class, AnObjectIsCastToItsClassAndItsAncestorsOnly) {
    THeadlessWindowSystem windowSystem;
    TApplication application{windowSystem, "tanktoy"};
    TPanel& panel = application.Create<TPanel>();
    TImage& image = application.Create<TImage>();
    TComponent* timer = &application.Create<TTimer>();

    EXPECT_EQ(panel.ClassName(), "TPanel");
    EXPECT_EQ(ClassCast<TWinControl>(static_cast<TComponent*>(&panel)), &panel);
    EXPECT_EQ(ClassCast<TControl>(static_cast<const TComponent*>(&image)), &image);
    EXPECT_EQ(ClassCast<TWinControl>(&image), nullptr);
    EXPECT_EQ(ClassCast<TControl>(timer), nullptr);
    EXPECT_EQ(ClassCast<TTimer>(timer), timer);
    EXPECT_EQ(ClassCast<TControl>(static_cast<TObject*>(nullptr)), nullptr);
}

} // namespace
