// Lets the Java host below drive the game's host calls, as the engine would, from a thread of its choice.

#include <jni.h>

#include <map>
#include <string>
#include <thread>

#include "app/HostBridge.h"
#include "common/InterfaceJNI.h"

namespace {

using Call = void (*)();

const std::map<std::string, Call> calls{
    {"IntertialCall", kiboo::InterfaceJNI::IntertialCall},         {"BannerHide", kiboo::InterfaceJNI::BannerHide},
    {"BannerShow_Footer", kiboo::InterfaceJNI::BannerShow_Footer}, {"RateGame", kiboo::InterfaceJNI::RateGame},
    {"ImagePermission", kiboo::InterfaceJNI::ImagePermission},     {"Saveimage", kiboo::InterfaceJNI::Saveimage},
};

std::string text(JNIEnv* java, jstring string) {
    const char* chars = java->GetStringUTFChars(string, nullptr);
    std::string copy = chars;
    java->ReleaseStringUTFChars(string, chars);
    return copy;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_kiboo_HostCheck_useClass(JNIEnv* java, jclass /*self*/, jstring classPath) {
    kiboo::AppActivityClassName = text(java, classPath);
}

// Returns false for an operation that the bridge does not have.
JNIEXPORT jboolean JNICALL Java_org_kiboo_HostCheck_call(JNIEnv* java, jclass /*self*/, jstring operation,
                                                         jboolean onNewThread) {
    const auto found = calls.find(text(java, operation));
    if (found == calls.end()) return JNI_FALSE;
    if (onNewThread == JNI_TRUE) {
        std::thread(found->second).join();
    } else {
        found->second();
    }
    return JNI_TRUE;
}
}
