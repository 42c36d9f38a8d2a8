package com.toycarworkshop.game;

import android.util.Log;

import org.libsdl.app.SDLActivity;

/** Hosts the game: SDL runs the native main loop; the game calls back here by method name. */
public class ToyCarsActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }

    /** The store's own update check, asked for by builds for that store. */
    public void HWCheckUpdate() {
        Log.i("ToyCars", "HWCheckUpdate: this build has no store update service linked");
    }
}
