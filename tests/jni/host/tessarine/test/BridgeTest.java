package tessarine.test;

import com.vorlane.lumenfold.TessarineRenderer;
import com.vorlane.lumenfold.service.NotifyService;
import java.io.IOException;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.Objects;
import java.util.function.IntConsumer;
import org.corvel.fbtutorial.FacebookConnectPlugin;
import org.corvel.fbtutorial.FacebookSendRequestsPlugin;

/** Runs one scenario against the real library. Arguments: the scenario's method, and the build folder. */
public final class BridgeTest {
    private static final String HINT_FILE = "ZellDotGameLayer";
    private static final String STATUS = "on line \u00e9\ud83c\udf6c";

    private static Path buildFolder;
    private static Game game;

    public static void main(String[] arguments) throws Exception {
        buildFolder = Path.of(arguments[1]);
        System.load(buildFolder.resolve("libtessarine.so").toString());
        if (arguments[0].startsWith("onASurface")) {
            loadProbe();
            expect(Surface.createWithNewContext(), true);
        }
        try (Game started = new Game(buildFolder)) {
            game = started;
            BridgeTest.class.getDeclaredMethod(arguments[0]).invoke(null);
        }
    }

    /** In BridgeProbe.cpp. Makes every outgoing call and returns what the last, getStatus, gave. */
    private static native String callEverything();

    private static void loadProbe() {
        System.load(buildFolder.resolve("libbridge_probe.so").toString());
    }

    private static void expect(Object actual, Object expected) {
        if (!Objects.equals(actual, expected)) {
            throw new AssertionError("expected " + expected + "\n but got " + actual);
        }
    }

    static void everyCallArrivesWithItsArguments() {
        loadProbe();
        Recorder.status = () -> STATUS;
        expect(callEverything(), STATUS);
        expect(Recorder.takeCalls(), List.of(
            "Tessarine.loadInterstitialAd[]",
            "Tessarine.ShareViaFacebook[]",
            "Tessarine.openMoreAppUrl[]",
            "Tessarine.logGA[caf\u00e9 \ud83c\udf6c]",
            "Tessarine.logLevel[7]",
            "Tessarine.finishApp[]",
            "Tessarine.updateTopScoreLeaderboard[42]",
            "Tessarine.FbLogin[]",
            "Tessarine.ShareViaTwitter[]",
            "Tessarine.gameServicesSignIn[]",
            "Tessarine.showLeaderboards[]",
            "FacebookConnectPlugin.login[1, login]",
            "FacebookConnectPlugin.login[0, null]",
            "FacebookConnectPlugin.logout[2]",
            "FacebookSendRequestsPlugin.sendRequests[5]",
            "FacebookPickFriendPlugin.pickFriend[3]",
            "FacebookPostPlugin.postStatus[4, a, b, c, d, e]",
            "FacebookPostPlugin.postStatus[4, null, null, null, null, null]",
            "Vantry.showAdmobJNI[]",
            "Vantry.hideAdmobJNI[]",
            "Vantry.setAdmobVisibleJNI[8]",
            "Vantry.setVisibleAdmobJNI[true]",
            "Vantry.setAdmobVisibilityJNI[gone]",
            "AmazonAd.showAd[]",
            "AmazonAd.hideAd[]",
            "AmazonLeaderboard.sendScore[-5]",
            "AmazonLeaderboard.sendScores[2, -2147483648]",
            "AmazonLeaderboard.showLeaderboard[]",
            "FacebookConnectPlugin.getStatus[6]"));

        Recorder.status = () -> null;
        expect(callEverything(), null);
    }

    static void noLocalReferenceLeaks() {
        loadProbe();
        // Asked while the native method that made the calls is still running.
        Recorder.status = () -> Recorder.textsStillHeld() + " held";
        expect(callEverything(), "0 held");
    }

    static void anInviteEarnsAHintInTheChallenge() throws IOException {
        game.openChallenge();
        walkTheInviteRoad(0, index -> FacebookConnectPlugin.nativeCallback(index, null),
                          FacebookSendRequestsPlugin::nativeCallback, FacebookSendRequestsPlugin::nativeCallbackFree);
    }

    static void anInviteEarnsAHintInAPack() throws IOException {
        game.openFirstRegularLevel();
        walkTheInviteRoad(1, index -> FacebookConnectPlugin.nativeCallbackFree(index, "unused"),
                          FacebookSendRequestsPlugin::nativeCallbackFree, FacebookSendRequestsPlugin::nativeCallback);
    }

    private static void walkTheInviteRoad(int sceneKind, IntConsumer loggedIn, IntConsumer reward,
                                          IntConsumer otherScenesReward) throws IOException {
        game.tapHint();
        Recorder.takeCalls();
        game.tapInvite();
        List.of(0, 1, 2, 3).forEach(loggedIn::accept);
        expect(Recorder.takeCalls(), List.of("FacebookConnectPlugin.login[" + sceneKind + ", login]",
                                             "Tessarine.logGA[invitefriends]",
                                             "FacebookSendRequestsPlugin.sendRequests[5]"));

        otherScenesReward.accept(0);
        expect(game.saved(HINT_FILE, "hints"), "0");
        reward.accept(0);
        expect(game.saved(HINT_FILE, "hints"), "1");

        // The pop-up has gone, and its button with it.
        game.tapInvite();
        expect(Recorder.takeCalls(), List.of());
    }

    static void aRewardWithNoLiveSceneChangesNothing() throws IOException {
        game.openChallenge();
        game.back();
        FacebookSendRequestsPlugin.nativeCallback(0);
        FacebookSendRequestsPlugin.nativeCallbackFree(0);
        NotifyService.returnHints("99");
        expect(game.saved(HINT_FILE, "hints"), "0");
    }

    static void theGamePlaysOnWithTheClassesAbsent() throws IOException {
        game.openFirstRegularLevel();
        game.solveFirstRegularLevel();
        expect(game.saved("RegularPack", "levelMode"), "star");
    }

    static void theGamePlaysOnWithTheClassesThrowing() throws IOException {
        Recorder.throwing = true;
        theGamePlaysOnWithTheClassesAbsent();
        expect(Recorder.takeCalls(), List.of("Tessarine.logGA[Regular]"));
    }

    static void aSecondInitialisationStartsNoSecondGame() throws IOException {
        game.openFirstRegularLevel();
        TessarineRenderer.nativePause();
        game.solveFirstRegularLevel();
        expect(game.saved("RegularPack", "levelMode"), null);

        TessarineRenderer.nativeInit(1080, 1920);
        TessarineRenderer.nativeResume();
        game.solveFirstRegularLevel();
        expect(game.saved("RegularPack", "levelMode"), "star");
        expect(TessarineRenderer.nativeHasEnded(), false);
    }

    static void onASurfaceEveryFrameIsDrawn() {
        game.openChallenge();
        int[] board = Surface.swap();
        expect(Arrays.stream(board).distinct().count() > 1000, true);
        expectTheNextFrameToShow(board, "a still screen");

        expect(Surface.createOnSameContext(), true);
        expectTheNextFrameToShow(board, "a new surface");

        TessarineRenderer.nativePause();
        expect(Surface.createWithNewContext(), true);
        TessarineRenderer.nativeInit(640, 960);
        expectTheNextFrameToShow(board, "a new context, still paused");
        TessarineRenderer.nativeResume();
        expectTheNextFrameToShow(board, "resumed");
    }

    private static void expectTheNextFrameToShow(int[] pixels, String occasion) {
        game.pause(0.25);
        if (!Arrays.equals(Surface.swap(), pixels)) {
            throw new AssertionError("the picture is not the same: " + occasion);
        }
    }
}
