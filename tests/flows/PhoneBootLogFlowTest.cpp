#include "ProgramFlow.h"

#include "Driver.h"

namespace {

// The boot-up page opens with room for its device boxes' labels: where its tab of the phone's serial log, its buttons
// and its analysis stand.
constexpr QPoint PhoneTab {1368, 124};
constexpr QPoint RefreshButton {1579, 158};
constexpr QPoint ConnectButton {1649, 158};
constexpr QRect Analysis {1080, 240, 750, 330};

} // namespace

// The simulated phone tool plays a phone's boot log with its board code in capitals and a panic of its battery
// supply: the analysis names the phone, its board and iBoot, and the sample's fault code for that panic with the
// parts and nets it links, not the short notice that nothing matched.
TEST_F(ProgramFlow, ThePhoneToolsBootLogNamesThePhoneAndMatchesASampleFaultCode)
{
    prepare();
    showEveryFunctionButton();
    ASSERT_NO_FATAL_FAILURE(startInstruments());
    ASSERT_NO_FATAL_FAILURE(startAndOpenFirstBoard());

    // The boot-up page's button is the seventh of the column: digital detection shows none.
    ASSERT_TRUE(Driver::click(Driver::Places::functionButton(6)));
    ASSERT_TRUE(Driver::waitUntilStill(30000, Driver::Places::FunctionArea));
    for (const QPoint at : {PhoneTab, RefreshButton, ConnectButton}) {
        ASSERT_TRUE(Driver::click(at));
        Driver::parkPointer();
        ASSERT_TRUE(Driver::waitUntilStill(30000, Driver::Places::FunctionArea));
    }
    int lines = 0;
    // The phone's model, its board, iBoot, the panic's heading, the code's description and repair experience,
    // the two headings of the links and two parts and two nets.
    EXPECT_TRUE(Driver::waitUntil(
        [&] { return (lines = ProgramFlow::textLines(Driver::grabScreen(), Analysis)) >= 10; }, 30000))
        << lines << " lines of analysis";
    screenshot(QStringLiteral("analysis"));
}
