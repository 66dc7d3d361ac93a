import QtQuick
import QtQuick.Window
import QtTest
import Quillmere.Core
import Quillmere.Platform
import Quillmere.TestSupport

// What the screens see of the shared state objects from QML.
Item {
    id: root
    width: 600
    height: 450

    TestCase {
        name: "StateFromQml"
        when: windowShown

        function test_accountFlowState() {
            compare(GetQuestionProvider.loggedInStatus, AuthStatus.Initial)
            compare(GetQuestionProvider.registerInStatus, AuthStatus.Initial)
            verify(AuthStatus.LoggedIn !== AuthStatus.NotLoggedIn)
            var obscured = GetQuestionProvider.obscured
            GetQuestionProvider.toggle()
            compare(GetQuestionProvider.obscured, !obscured)
            GetQuestionProvider.toggle()
        }

        function test_generalSettingsPanel() {
            GeneralSettings.setTabIndex(3)
            compare(GeneralSettings.tabIndex, 3)
            GeneralSettings.setTabIndex(0)
            compare(GeneralSettings.loading, false)
            compare(GeneralSettings.upcontentModel.result, undefined)

            var asked = null
            var nextCalled = false
            var handler = function(context, prize, onNext, explanation, blink, subjectId, scoreText) {
                asked = { prize: prize, onNext: onNext, scoreText: scoreText }
            }
            GeneralSettings.showDialogWigetRequested.connect(handler)
            GeneralSettings.openPanel("Because")
            compare(GeneralSettings.panelHeight, 120)
            compare(GeneralSettings.explanation, "Because")
            GeneralSettings.closePanel(root, 500, function() { nextCalled = true }, "Because", null, "3", "1")
            GeneralSettings.showDialogWigetRequested.disconnect(handler)
            compare(GeneralSettings.panelHeight, 0)
            verify(asked !== null)
            compare(asked.prize, 500)
            compare(asked.scoreText, "1")
            asked.onNext()
            verify(nextCalled)
        }

        function test_utilities() {
            compare(Utility.dateConvert("2023-05-07"), "07-May-23")
            compare(Utility.dateConvert(""), "")
            // The width of the window that shows the item.
            compare(ScaleSize.textScaleFactor(root), Math.min(2, Math.max(1, root.Window.width / 1400 * 2)))
            compare(ScaleSize.textScaleFactor(1050), 1.5)
            SizeConfig.initWith(400, 800, 24, 16)
            compare(SizeConfig.safeBlockVertical, 7.6)
            SizeConfig.init(root)
            verify(SizeConfig.screenHeight > 0)
        }

        // The shared provider probes the configured service: with the test service
        // listening it reads true, a boolean and not a stand-in value.
        function test_connectivityAndWindow() {
            verify(TestServer.start())
            ConnectivityProvider.startMonitoring()
            tryCompare(ConnectivityProvider, "isOnline", true, 5000)
            compare(typeof ConnectivityProvider.isOnline, "boolean")
            TestServer.stop()
            verify(DesktopWindow !== null)
            WindowSizeService.checkWindosw()
        }
    }
}
