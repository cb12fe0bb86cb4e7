package com.inkblade.game;

import android.content.pm.PackageInfo;
import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.os.Bundle;
import android.util.Log;
import android.view.WindowManager;

import org.libsdl.app.SDLActivity;

import java.io.BufferedReader;
import java.io.File;
import java.io.FileOutputStream;
import java.io.FileReader;
import java.io.FileWriter;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * Inkblade's activity: SDL's own, with the screen kept on and the game's assets unpacked from
 * the APK into a folder that the engine reads as plain files (it lists folders, which packed
 * assets do not allow). The copy is made again whenever the installed app changes, and the
 * game is started with {@code --assets} pointing at it.
 */
public class InkbladeActivity extends SDLActivity {
    private static final String TAG = "Inkblade";
    // Folders that some Android versions merge into every app's assets.
    private static final String[] SYSTEM_ASSETS = {"images", "webkit"};

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        getWindow().addFlags(WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON);
    }

    // Called on SDL's game thread just before the game starts, so unpacking does not hold up
    // the interface thread.
    @Override
    protected String[] getArguments() {
        File dir = new File(getNoBackupFilesDir(), "assets");
        try {
            unpackAssets(dir);
        } catch (IOException e) {
            Log.e(TAG, "could not unpack the assets into " + dir, e);
        }
        return new String[] {"--assets", dir.getAbsolutePath()};
    }

    private void unpackAssets(File dir) throws IOException {
        String stamp = installStamp();
        File stampFile = new File(dir, ".installed");
        if (stamp.equals(readLine(stampFile))) return;
        deleteTree(dir);
        AssetManager assets = getAssets();
        for (String name : assets.list("")) {
            boolean system = false;
            for (String s : SYSTEM_ASSETS) system |= s.equals(name);
            if (!system) copy(assets, name, new File(dir, name));
        }
        try (FileWriter w = new FileWriter(stampFile)) {
            w.write(stamp + "\n");
        }
    }

    // A folder lists its entries; a file lists none and opens.
    private static void copy(AssetManager assets, String path, File target) throws IOException {
        String[] children = assets.list(path);
        if (children != null && children.length > 0) {
            if (!target.isDirectory() && !target.mkdirs()) throw new IOException("cannot make " + target);
            for (String child : children) copy(assets, path + "/" + child, new File(target, child));
            return;
        }
        File parent = target.getParentFile();
        if (parent != null && !parent.isDirectory() && !parent.mkdirs()) throw new IOException("cannot make " + parent);
        byte[] buffer = new byte[64 * 1024];
        try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
            for (int n; (n = in.read(buffer)) > 0; ) out.write(buffer, 0, n);
        }
    }

    private String installStamp() {
        try {
            PackageInfo info = getPackageManager().getPackageInfo(getPackageName(), 0);
            return info.versionName + "/" + info.lastUpdateTime;
        } catch (PackageManager.NameNotFoundException e) {
            return "unknown";
        }
    }

    private static String readLine(File file) {
        try (BufferedReader r = new BufferedReader(new FileReader(file))) {
            return r.readLine();
        } catch (IOException e) {
            return null;
        }
    }

    private static void deleteTree(File file) {
        File[] children = file.listFiles();
        if (children != null) for (File child : children) deleteTree(child);
        if (file.exists() && !file.delete()) Log.w(TAG, "could not delete " + file);
    }
}
