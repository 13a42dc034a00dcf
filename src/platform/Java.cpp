/*
 * Keeps the Java VM that JNI_OnLoad receives, and calls static Java methods through it, with the
 * calling thread attached for the length of one call if need be.
 */
#include "platform/Java.h"

#include <jni.h>

#include <atomic>

namespace {

std::atomic<JavaVM*> javaVm = nullptr;

// A thread's Java environment, with the thread attached for as long as this lives if it was not already.
class Attachment {
public:
    explicit Attachment(JavaVM& vm) : vm(vm) {
        if (vm.GetEnv(&environment, JNI_VERSION_1_6) == JNI_EDETACHED) {
            attachedHere = vm.AttachCurrentThread(&environment, nullptr) == JNI_OK;
        }
    }
    ~Attachment() {
        // A thread that was attached before must stay so, since its Java callers further up still
        // use its environment.
        if (attachedHere) vm.DetachCurrentThread();
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    JNIEnv* java() const { return static_cast<JNIEnv*>(environment); }

private:
    JavaVM& vm;
    void* environment = nullptr;
    bool attachedHere = false;
};

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    javaVm = vm;
    return JNI_VERSION_1_6;
}

void kiboo::callStaticJavaMethod(const std::string& classPath, const std::string& method) {
    if (!javaVm) return;
    const Attachment attachment(*javaVm);
    JNIEnv* java = attachment.java();
    if (!java) return;

    jclass activity = java->FindClass(classPath.c_str());
    jmethodID found = activity ? java->GetStaticMethodID(activity, method.c_str(), "()V") : nullptr;
    if (found) java->CallStaticVoidMethod(activity, found);
    // A failed lookup leaves an exception pending just as a throwing method does, and few JNI
    // calls are allowed until it is cleared.
    if (java->ExceptionCheck() == JNI_TRUE) java->ExceptionClear();
    if (activity) java->DeleteLocalRef(activity);
}
