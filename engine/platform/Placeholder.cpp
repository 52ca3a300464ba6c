namespace cabbie { void PlatformPlaceholder() {} }
