#include "support/Play.h"

namespace kiboo {
namespace {

using testing::HasSubstr;
using testing::Not;

// The game's library in a real Java VM, with its JNI use checked.
TEST(HostBridge, ReachesEachJavaMethodFromAnyThreadAndSurvivesAHostWithoutThem) {
    const Outcome java = shell(KIBOO_JAVA_ENVIRONMENT " " KIBOO_JAVA " -Xcheck:jni -cp " KIBOO_JAVA_CLASSES
                                                      " org.kiboo.HostCheck " KIBOO_LIBRARY " " KIBOO_JAVA_SHIM);
    ASSERT_EQ(java.status, 0) << java.output;
    EXPECT_THAT(java.output, HasSubstr("IntertialCall main\nBannerHide main\nBannerShow_Footer main\nRateGame main\n"
                                       "ImagePermission main\nImageAddInJava main\n"
                                       "IntertialCall other\nBannerHide other\nBannerShow_Footer other\n"
                                       "RateGame other\nImagePermission other\nImageAddInJava other\n"
                                       "IntertialCall partial\nthreads 1\ndone\n"));
    // A method of the wrong shape is not called, a thrown exception is cleared, and every attached thread is let go.
    EXPECT_THAT(java.output, Not(HasSubstr("wrong")));
    EXPECT_THAT(java.output, Not(HasSubstr("WARNING")));
    EXPECT_THAT(java.output, Not(HasSubstr("Exception")));
}

}  // namespace
}  // namespace kiboo
