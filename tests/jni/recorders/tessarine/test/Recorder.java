package tessarine.test;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.function.Supplier;

/** What the recording classes have been asked, and how they behave. */
public final class Recorder {
    public static boolean throwing;
    public static Supplier<String> status = () -> null;

    private static final List<String> calls = new ArrayList<>();
    private static final List<WeakReference<Object>> texts = new ArrayList<>();

    public static void record(String method, Object... arguments) {
        calls.add(method + Arrays.toString(arguments));
        Arrays.stream(arguments).filter(String.class::isInstance).map(WeakReference::new).forEach(texts::add);
        if (throwing) {
            throw new IllegalStateException(method);
        }
    }

    public static List<String> takeCalls() {
        List<String> taken = List.copyOf(calls);
        calls.clear();
        return taken;
    }

    /** Only a leaked reference on the native side keeps a text argument alive. */
    public static long textsStillHeld() {
        System.gc();
        return texts.stream().filter(text -> text.get() != null).count();
    }
}
