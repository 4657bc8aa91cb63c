package com.vorlane.lumenfold.service;

/** The notification service's way into the game. */
public final class NotifyService {
    public static native void returnHints(String text);
}
