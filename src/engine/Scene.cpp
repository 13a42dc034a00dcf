#include "engine/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace kiboo {

void Layer::receive(const InputQueue::Event& event) {
    using enum InputQueue::Kind;
    if (event.kind != KeyReleased && !touchEnabled) return;
    switch (event.kind) {
        case Began: onTouchesBegan(event.touches); break;
        case Moved: onTouchesMoved(event.touches); break;
        case Ended: onTouchesEnded(event.touches); break;
        case KeyReleased: onKeyReleased(event.keyCode); break;
    }
}

std::string Scene::name() const {
    const std::unique_ptr<char, decltype(&std::free)> qualified(
        abi::__cxa_demangle(typeid(*content).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = qualified.get();
    return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace kiboo
