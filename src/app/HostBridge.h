#pragma once

#include <functional>
#include <string>

namespace kiboo {

/// The Java class whose static methods answer `InterfaceJNI`. The CMake option KIBOO_ACTIVITY_CLASS sets it.
extern std::string AppActivityClassName;

/// Lets a host without Java answer the calls instead; it is given the Java method's name.
void setNativeHost(std::function<void(const std::string& method)> host);

}  // namespace kiboo
