pragma Singleton
import QtQuick

// The five usage instructions of both instruction pages.
QtObject {
    readonly property var items: [
        "1. Register/Create an account if you don't have one, otherwise sign in with your user name and password",
        "2. From your dashboard, tap/touch/click/select \"Join in Play Games\" and select Millionaire then select subject to start playing the game. You are expected to answer fifteen questions to win virtual 1 Millionaire naira, not redeemable(read terms and conditions), each question is 30 seconds",
        "3. From your dashboard, tap/touch/click/select \"Join in Play Games\" and select Fame then select subject to start playing the game. You are expected to answer as many questions as possible within 60 seconds, hence it's called 60 seconds of fame",
        "4. From your dashboard, tap/touch/click/select \"Join in Spelling bee\" and select Word length, maximum number of attempts, and select word list according to your class or \"All\" then tap/select/click \"Start Normal\" to start playing game",
        "5. From your dashboard, tap/touch/click/select \"Join in Contest\", if there is/are available contest, you are expected to join in contest from Upcoming tab before you can proceed to Live tab where the game will be available to start playing, NOTE: Your mobile internet must be ON for you to access the contest, and for you to participate, You must join contest from Upcoming tabs. Please kindly check for update, though you will be informed through message(Notification)"
    ]
}
