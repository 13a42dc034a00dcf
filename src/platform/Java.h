#pragma once

#include <string>

namespace kiboo {

/// Calls a static Java method of signature "()V", from any thread. It does nothing when no Java VM has loaded this
/// library, or when the class or the method is not there; an exception that the method throws is cleared.
void callStaticJavaMethod(const std::string& classPath, const std::string& method);

}  // namespace kiboo
