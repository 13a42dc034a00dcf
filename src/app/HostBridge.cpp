/*
 * Turns the game's requests into method names and delivers them through `callHost`, once the
 * asking scene has arrived, to the native function or else to the Java class.
 */
#include "app/HostBridge.h"

#include "common/InterfaceJNI.h"
#include "engine/Arrival.h"
#include "platform/Java.h"

namespace kiboo {
namespace {

std::function<void(const std::string&)> nativeHost;

// A scene's set-up asks the host only once the scene is shown.
void callHost(const std::string& method) {
    // The host is chosen on delivery, so one set between request and arrival still answers.
    Arrival::whenArrived([method] {
        if (nativeHost) {
            nativeHost(method);
        } else {
            callStaticJavaMethod(AppActivityClassName, method);
        }
    });
}

}  // namespace

std::string AppActivityClassName = KIBOO_ACTIVITY_CLASS;

void setNativeHost(std::function<void(const std::string&)> host) {
    nativeHost = std::move(host);
}

void InterfaceJNI::IntertialCall() {
    callHost("IntertialCall");
}

void InterfaceJNI::BannerHide() {
    callHost("BannerHide");
}

void InterfaceJNI::BannerShow_Footer() {
    callHost("BannerShow_Footer");
}

void InterfaceJNI::RateGame() {
    callHost("RateGame");
}

void InterfaceJNI::ImagePermission() {
    callHost("ImagePermission");
}

// The host has to know this request as "ImageAddInJava", not by the name used here.
void InterfaceJNI::Saveimage() {
    callHost("ImageAddInJava");
}

}  // namespace kiboo
