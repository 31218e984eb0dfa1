package games.pipeball.testing;

/** A host activity that only takes requests: every flag query finds no method. */
public class BareHost {
    public void ReciveMessageFromPlovar(int code, String payload) {}
}
