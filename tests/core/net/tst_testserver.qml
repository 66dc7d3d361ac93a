import QtQuick
import QtTest
import Quillmere.Core
import Quillmere.TestSupport

// The test service as QML screen tests reach it.
TestCase {
    name: "TestServer"

    function get(url) {
        var xhr = new XMLHttpRequest()
        var done = { status: -1, text: "" }
        xhr.onreadystatechange = function() {
            if (xhr.readyState === XMLHttpRequest.DONE) {
                done.status = xhr.status
                done.text = xhr.responseText
            }
        }
        xhr.open("GET", url)
        xhr.send()
        tryVerify(function() { return done.status !== -1 }, 5000)
        return done
    }

    function cleanup() { TestServer.stop() }

    function test_startsAndPointsClientsAtIt() {
        verify(TestServer.start())
        compare(ServiceConfig.apiBaseUrl, "http://127.0.0.1:" + TestServer.port() + "/api/")
        var reply = get(ServiceConfig.apiBaseUrl + "advert")
        compare(reply.status, 200)
        compare(JSON.parse(reply.text).advertResult.length, 2)
        compare(TestServer.requestCount("advert"), 1)
        compare(TestServer.lastRequest("advert").path, "/api/advert")
        compare(ServiceConfig.advertImageUrl("advert1.jpg"), ServiceConfig.advertBaseUrl + "advert1.jpg")
        compare(get(ServiceConfig.advertImageUrl("advert1.jpg")).status, 200)
    }

    // Without a service of its own a test reaches a port of the run where nothing
    // listens, never the built-in address: before any service and after one stops.
    function test_clientsFallBackToAClosedPortOfTheRun() {
        var closed = "http://127.0.0.1:" + TestServer.closedPort() + "/"
        verify(TestServer.closedPort() > 0)
        compare(ServiceConfig.apiBaseUrl, closed + "api/")
        verify(TestServer.start())
        TestServer.stop()
        compare(ServiceConfig.apiBaseUrl, closed + "api/")
        compare(ServiceConfig.advertBaseUrl, closed + "images/Advert/")
        compare(get(closed + "api/advert").status, 0)
    }

    function test_scriptedFault() {
        verify(TestServer.start())
        verify(TestServer.setFault("advert", "HttpStatus", 503))
        compare(get(ServiceConfig.apiBaseUrl + "advert").status, 503)
        verify(!TestServer.setFault("advert", "NoSuchFault"))
    }
}
