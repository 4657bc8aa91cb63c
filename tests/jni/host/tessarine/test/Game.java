package tessarine.test;

import static com.vorlane.lumenfold.TessarineRenderer.*;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;

/** The game inside this VM on a 640x960 device, with the Challenge open and no hint left. */
final class Game implements AutoCloseable {
    private static final int BEGAN = 0;
    private static final int MOVED = 1;
    private static final int ENDED = 2;

    private final Path saves = Files.createTempDirectory("tessarine-");
    private double now;

    Game(Path buildFolder) throws IOException {
        save("Settings", "totalsolved", "10", "isshowtutorial", "NO", "isshowguidehint", "YES");
        save("ZellDotGameLayer", "hints", "0");
        nativeSetFolders(buildFolder.resolve("assets").toString(), saves.toString());
        nativeInit(640, 960);
        pause(0.25);
    }

    private void save(String name, String... keysAndValues) throws IOException {
        StringBuilder xml = new StringBuilder("<plist><dict>");
        for (int i = 0; i < keysAndValues.length; i += 2) {
            xml.append("<key>%s</key><string>%s</string>".formatted(keysAndValues[i], keysAndValues[i + 1]));
        }
        Files.writeString(saves.resolve(name + ".plist"), xml + "</dict></plist>");
    }

    /** The first value under the key in a saved file, or null. */
    String saved(String name, String key) throws IOException {
        Matcher value = Pattern.compile("<key>" + key + "</key>\\s*<string>(.*?)<")
                            .matcher(Files.readString(saves.resolve(name + ".plist")));
        return value.find() ? value.group(1) : null;
    }

    void pause(double seconds) {
        for (double end = now + seconds; now < end;) {
            nativeFrame(now += 0.25);
        }
    }

    void tap(float x, float y) {
        nativeTouch(BEGAN, 0, x, y);
        nativeTouch(ENDED, 0, x, y);
        pause(1);
    }

    void back() {
        nativeBackKey();
        pause(1);
    }

    void openChallenge() {
        tap(320, 570);
    }

    void openFirstRegularLevel() {
        tap(320, 472);
        tap(320, 225);
        tap(140, 275);
    }

    void tapHint() {
        tap(598, 62);
    }

    void tapInvite() {
        tap(320, 379);
    }

    void solveFirstRegularLevel() {
        int[][] tracks = {{0, 5, 10, 15, 20, 21, 22, 23, 24, 19, 14}, {1, 6, 11, 16, 17, 18, 13, 8, 9, 4}, {3, 2, 7, 12}};
        for (int[] track : tracks) {
            for (int cell : track) {
                nativeTouch(cell == track[0] ? BEGAN : MOVED, 0, 158 + 81 * (cell % 5), 642 - 81 * (cell / 5));
            }
            nativeTouch(ENDED, 0, 0, 0);
        }
        pause(2);
    }

    @Override
    public void close() throws IOException {
        try (Stream<Path> files = Files.list(saves)) {
            files.forEach(file -> file.toFile().delete());
        }
        Files.delete(saves);
    }
}
