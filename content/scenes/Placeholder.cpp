namespace cabbie { void ContentPlaceholder() {} }
