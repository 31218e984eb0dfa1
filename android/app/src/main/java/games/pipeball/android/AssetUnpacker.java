// Not compiled on the machines this repository is developed on (no Android SDK there); see
// docs/android.md.
package games.pipeball.android;

import android.content.Context;
import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

/**
 * The game reads its files (sounds, texts, configuration, pictures) from a folder. On Android they
 * ride in the APK's assets; they are unpacked into the app's files folder once per installed
 * version, into a fresh folder that replaces the old one only when it is whole, so an unpack cut
 * short by the system is done again at the next start rather than played from half.
 */
final class AssetUnpacker {
    private static final String STAMP = ".unpacked-version";

    private AssetUnpacker() {}

    /** Unpacks the assets into {@code target} unless this version's are there; returns it. */
    static String unpack(Context context, String target) {
        File done = new File(target);
        String version = installedVersion(context);
        if (version.equals(readStamp(done))) return target;
        File fresh = new File(target + ".new");
        try {
            deleteTree(fresh);
            copyTree(context.getAssets(), "", fresh);
            try (OutputStream out = new FileOutputStream(new File(fresh, STAMP))) {
                out.write(version.getBytes(StandardCharsets.UTF_8));
            }
            deleteTree(done);
            if (!fresh.renameTo(done)) throw new IOException("cannot rename " + fresh);
        } catch (IOException e) {
            throw new IllegalStateException("the game's files cannot be unpacked: " + e, e);
        }
        return target;
    }

    private static String installedVersion(Context context) {
        try {
            return Long.toString(
                    context.getPackageManager()
                            .getPackageInfo(context.getPackageName(), 0)
                            .lastUpdateTime);
        } catch (PackageManager.NameNotFoundException e) {
            return "";
        }
    }

    private static String readStamp(File folder) {
        File stamp = new File(folder, STAMP);
        byte[] bytes = new byte[64];
        try (InputStream in = new java.io.FileInputStream(stamp)) {
            int length = in.read(bytes);
            return length > 0 ? new String(bytes, 0, length, StandardCharsets.UTF_8) : "";
        } catch (IOException e) {
            return null;
        }
    }

    /** Folders in the APK list their entries; files list none. */
    private static void copyTree(AssetManager assets, String path, File to) throws IOException {
        String[] entries = assets.list(path);
        if (entries == null || entries.length == 0) {
            copyFile(assets, path, to);
            return;
        }
        if (!to.mkdirs() && !to.isDirectory()) throw new IOException("cannot create " + to);
        for (String entry : entries) {
            copyTree(assets, path.isEmpty() ? entry : path + "/" + entry, new File(to, entry));
        }
    }

    private static void copyFile(AssetManager assets, String path, File to) throws IOException {
        byte[] buffer = new byte[64 * 1024];
        try (InputStream in = assets.open(path);
                OutputStream out = new FileOutputStream(to)) {
            for (int n = in.read(buffer); n > 0; n = in.read(buffer)) out.write(buffer, 0, n);
        }
    }

    private static void deleteTree(File file) {
        File[] children = file.listFiles();
        if (children != null) {
            for (File child : children) deleteTree(child);
        }
        file.delete();
    }
}
