#pragma once

#include <QObject>
#include <QTest>

#include <functional>
#include <memory>

class QApplication;

namespace TestSupport {
// The application object of a test executable: a QApplication, unless the
// executable defines its own (as the host program's tests do).
std::unique_ptr<QApplication> createApplication(int &argc, char **argv);

// Test mode for standard paths, a clean application-support folder and
// preferences in a temporary file.
void prepareEnvironment();

using TestFactory = std::function<std::unique_ptr<QObject>()>;
int registerTest(const char *name, TestFactory factory);
// Runs every registered test class; the number of failed classes.
int runAll(int argc, char **argv);
} // namespace TestSupport

// Registers a QtTest class with the test executable of its folder. Run one
// class alone with: <exe> -class <Name> [QtTest options].
#define NUVELA_REGISTER_TEST(TestClass)                                                            \
    static const int nuvelaTestRegistration_##TestClass = ::TestSupport::registerTest(             \
        #TestClass, [] { return std::unique_ptr<QObject>(new TestClass); })
