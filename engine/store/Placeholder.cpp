namespace cabbie { void StorePlaceholder() {} }
