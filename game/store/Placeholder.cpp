namespace cabbie { void GameStorePlaceholder() {} }
